/* Preloaded into the release client by scripts/refresh-launch-sections.sh: writes to the file named by
   SKARVO_TYPE_NAMES_OUT, one a line, where each text that strcmp compares lies in the executable (its offset
   from the executable's load address, in hex). The runtime compares type names with strcmp (dynamic_cast,
   type_info's order), so the names a launch reads are among them. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static FILE* out;
static uintptr_t base, end;
static int ready;

static int FindExecutable(struct dl_phdr_info* info, size_t size, void* data) {
    (void)size;
    (void)data;
    base = info->dlpi_addr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)* header = &info->dlpi_phdr[i];
        if (header->p_type == PT_LOAD && header->p_vaddr + header->p_memsz > end)
            end = header->p_vaddr + header->p_memsz;
    }
    return 1; /* the first object is the executable */
}

static void Record(const char* text) {
    const uintptr_t at = (uintptr_t)text - base;
    if ((uintptr_t)text >= base && at < end) fprintf(out, "%lx\n", (unsigned long)at);
}

int strcmp(const char* left, const char* right) {
    static int (*next)(const char*, const char*);
    if (!next) next = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "strcmp");
    if (!ready) {
        ready = 1;
        const char* file = getenv("SKARVO_TYPE_NAMES_OUT");
        if (file) out = fopen(file, "w");
        dl_iterate_phdr(FindExecutable, NULL);
    }
    if (out) {
        Record(left);
        Record(right);
    }
    return next(left, right);
}
