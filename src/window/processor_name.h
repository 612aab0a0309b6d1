// The processor the program was built for, as the title bar shows it.
#pragma once

#include <QString>
#include <QSysInfo>

namespace orlanvex {

// "x64" for 64-bit x86, as Windows names it; Qt's name for anything else
// ("arm64", "i386", "riscv64", ...).
inline QString ProcessorName() {
#if defined(__x86_64__) || defined(_M_X64)
  return QStringLiteral("x64");
#else
  return QSysInfo::buildCpuArchitecture();
#endif
}

}  // namespace orlanvex
