# Builds the i386 program (quillmere-i386) on an x86-64 Debian machine with Debian's i686
# cross compiler and the i386 packages installed beside the amd64 ones (multi-arch). The
# host's moc and uic serve both builds.
#
# The tests run the i386 programs on the host: natively where the kernel runs i386 programs,
# otherwise through qemu-i386 (Debian's qemu-user). For that road scripts/setup registers
# qemu-i386 with the kernel's binfmt_misc, so that the i386 programs the tests start (the
# stand-ins, quillmere-i386) run too, and configures this build with
# CMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/qemu-i386, through which ctest starts the test
# programs. QUILLMERE_I386_EMULATION=1 makes scripts/setup take that road on any machine.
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
