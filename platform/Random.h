#pragma once

// The runtime's pseudo-random generator: values 0 to 32767, one sequence for the whole process.
// The same seed gives the same sequence on every machine.
int Rand();
void Srand(unsigned seed);
