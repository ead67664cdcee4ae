// The screens' clicks arrive with the screens themselves; until then a release there changes nothing.
#include "game/ui/screen_messages.h"

void OnScreenRelease(int, int) {}
