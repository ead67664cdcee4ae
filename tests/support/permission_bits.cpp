// Capabilities are kept per thread: only the calling thread's effective set changes.
#include "tests/support/permission_bits.h"

#include <sys/syscall.h>
#include <unistd.h>

PermissionBitsHold::PermissionBitsHold() {
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    syscall(SYS_capget, &header, saved);
    __user_cap_data_struct dropped[2] = {saved[0], saved[1]};
    dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    syscall(SYS_capset, &header, dropped);
}

PermissionBitsHold::~PermissionBitsHold() {
    syscall(SYS_capset, &header, saved);
}
