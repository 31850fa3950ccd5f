// Storage of the program-wide state record.
#include "shell/app_state.h"

AppStateRecord AppState;
