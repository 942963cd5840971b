/*
 * Points F7Module's db and rs at MathModule's own, so both modules work on the same two objects.
 */
#include "MathModule.h"

#include "common/F7Module.h"

void MathModuleInit() {
  F7Module.db = &MathModule.db;
  F7Module.rs = &MathModule.rs;
}
