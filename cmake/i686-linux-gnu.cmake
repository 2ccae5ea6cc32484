# Builds the i386 program (quillmere-i386) on an x86-64 Debian machine with Debian's i686
# cross compiler and the i386 packages installed beside the amd64 ones (multi-arch). The
# host's moc and uic serve both builds, and the i386 programs run on the host, so the tests
# run natively.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Plain i386 code computes doubles on the x87 unit in extended precision, which rounds
# differently from x86-64: SSE2 makes every double operation round as it does on x86-64.
# long double stays on the x87 unit, as it is on x86-64.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# With CMAKE_LIBRARY_ARCHITECTURE, find_package and find_library look in the i386 folders
# (/usr/lib/i386-linux-gnu); Qt's configuration names the host's moc and uic.
