#include "worksheet/RecordingCanvas.h"
