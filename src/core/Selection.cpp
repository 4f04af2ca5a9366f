/*
 * Gives the choice its starting values, set afresh in every process.
 */
#include "core/Selection.h"

int Selection::animalTypeIndex = 0;
int Selection::animalIndex = 0;
int Selection::levelNumber = 1;
