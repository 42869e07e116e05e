#include "tests/suite/Fixture.h"
