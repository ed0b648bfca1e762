#pragma once

namespace shell {

// Start-up registration of the program's file class; runs before any window exists and
// decides by itself whether it does anything.
void MyRegisterFileClass();

}  // namespace shell
