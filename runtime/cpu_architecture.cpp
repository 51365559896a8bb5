/*
 * The preprocessor keeps exactly one return, so the answer is fixed at build time: a 32-bit x86
 * build says "x86" even on a 64-bit machine.
 */
#include "runtime/cpu_architecture.h"

namespace rt {

std::string buildCpuArchitecture() {
#if defined(__aarch64__) || defined(__arm__) || defined(_M_ARM64) || defined(_M_ARM)
    return "ARM";
#elif defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#elif defined(__powerpc__) || defined(__powerpc64__) || defined(__ppc__)
    return "PowerPC";
#elif defined(__riscv)
    return "RISC-V";
#elif defined(__mips__)
    return "MIPS";
#else
    return "unknown";
#endif
}

}  // namespace rt
