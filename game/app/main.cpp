// The program: everything happens in the entry function.
#include "game/app/win_main.h"

int main() {
    return WinMain();
}
