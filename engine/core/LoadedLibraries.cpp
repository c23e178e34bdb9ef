#include "engine/core/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace qv {

void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD only takes another reference to what is already mapped; RTLD_NODELETE pins it.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace qv
