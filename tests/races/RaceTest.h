#pragma once
#include "tests/launcher/NumbrookTest.h"
