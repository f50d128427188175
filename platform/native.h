#pragma once
// What each toolkit's implementation of the layer gives the parts all of them share. Internal to the layer.

#include "platform/ports.h"

namespace zolt {

class NativeTimer;

// A window's timer as the toolkit runs it.
void startNativeTimer(NativeTimer& timer, int milliseconds);
void stopNativeTimer(NativeTimer& timer);
bool nativeTimerRunning(const NativeTimer& timer);

// The toolkit's own message box, program start and ends of the program.
SystemPorts nativePorts();

}  // namespace zolt
