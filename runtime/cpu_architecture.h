#pragma once
#include <string>

namespace rt {

// The name of the CPU architecture this program was built for: "ARM" for
// 32- and 64-bit ARM, else "x86", "x86_64", "PowerPC", ... ("unknown" if
// none fits).
std::string buildCpuArchitecture();

}  // namespace rt
