// Storage of the program-wide state record.
#include "core/app_state.h"

