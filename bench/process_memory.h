// This process's memory as the kernel counts it, for figures of what one operation costs.
#pragma once

// A field of /proc/self/status in kibibytes ("VmRSS:", "VmHWM:"); 0 when it cannot be read.
long StatusKib(const char* field);
// Makes the process's peak what it holds now, so that VmHWM then measures from here.
void ResetPeak();
