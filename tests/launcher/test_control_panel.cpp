#include "NumbrookTest.h"
