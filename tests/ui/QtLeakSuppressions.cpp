// SPDX-License-Identifier: GPL-3.0-or-later
// The leak checker's suppressions for this test program: fontconfig keeps a few allocations
// from the first font lookup until the process ends (it is never shut down by Qt).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
