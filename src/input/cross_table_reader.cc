#include "input/cross_table_reader.h"
