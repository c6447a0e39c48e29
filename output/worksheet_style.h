// The style sheet that a worksheet page carries inline, since it links to nothing.
#pragma once

namespace periodos {

// Plain, dark type that reads on a phone and on paper. Printed on A4, each sheet and each key
// starts a page, and the header with the code repeats on every page of it.
extern const char kWorksheetStyle[];

}  // namespace periodos
