#include "standings/standings.h"
