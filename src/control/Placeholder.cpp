#include "KytVexoUI.h"
