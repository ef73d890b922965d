#pragma once

namespace db {

// Reads the workstation's time zone once, at the start, instead of on every local time conversion. With
// no TZ in the environment the C library looks at /etc/localtime again (a file status call) each time a
// local date is converted, and the lists and reports convert one or two dates per row: on a census of a
// month that was about a sixth of the report's time. TZ pointing at the same file keeps the same zone,
// read once; a TZ the user set is kept as it is. A zone changed while the program runs is seen at its
// next start.
void ReadLocalZoneOnce();

// What the program sets for its whole process before anything else: the time zone read once and freed
// memory kept for the next list. The benchmarks call it too, as they run as the program does.
void SetUpProcess();

}  // namespace db
