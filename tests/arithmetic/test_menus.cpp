#include "tests/launcher/NumbrookTest.h"
