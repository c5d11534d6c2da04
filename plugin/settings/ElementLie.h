// Lists of the paths of one element (row rules, column rules, frame), one record per path.
// A list always ends with a tail record whose successor is null and whose art is not yet
// set. The records are the plug-in's, drawn from a pool that lives as long as it does.
#pragma once

#include "sdk/ASTypes.h"

struct ElementLie {
    ElementLie* suivant; // null at the tail
    AIArtHandle art;
};

extern ElementLie* PtrPremierLigneLiee;
extern ElementLie* PtrPremierColonneLiee;
extern ElementLie* PtrPremierCadreLie;

// A new tail record, or null when memory ran out.
ElementLie* NouvelElementLie();
// Frees every record after `courant` (a record of a list, never null), which becomes the
// tail, its art unset. A build walks its list again from the head, taking each record for one
// path, and ends it here: the records stay where they were from one rebuild to the next, and
// only the ones a smaller table no longer needs go back.
void CoupeApres(ElementLie* courant);
// The record after `courant` (never null), a new tail linked in first when `courant` is the
// tail. Null when memory ran out. (Here, as a build asks it once for every path.)
inline ElementLie* SuivantOuNouveau(ElementLie* courant)
{
    if (courant->suivant == nullptr)
        courant->suivant = NouvelElementLie();
    return courant->suivant;
}
