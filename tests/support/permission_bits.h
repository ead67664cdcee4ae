// While it lives, this thread's file access obeys the permission bits even when it runs as root
// (its effective capabilities to override them are dropped, and given back at the end), so tests
// can meet read-only files and folders as a player's account meets them.
#pragma once

#include <linux/capability.h>

class PermissionBitsHold {
public:
    PermissionBitsHold();
    ~PermissionBitsHold();
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;

private:
    __user_cap_header_struct header = {};
    __user_cap_data_struct saved[2] = {};
};
