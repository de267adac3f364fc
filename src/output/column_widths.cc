#include "output/column_widths.h"
