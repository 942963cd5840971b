#include "tests/races/RaceTest.h"
