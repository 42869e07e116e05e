#include "host/Form.h"
