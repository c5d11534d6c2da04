#include "ElementLie.h"

#include <memory>
#include <new>
#include <vector>

ElementLie* PtrPremierLigneLiee;
ElementLie* PtrPremierColonneLiee;
ElementLie* PtrPremierCadreLie;

namespace {

// Records come from blocks that live as long as the plug-in; freed records go back to the
// front of the free list and are the next ones handed out. A list grows and shrinks with its
// element's table, so this keeps its records together in memory and off the allocator.
constexpr size_t kRecordsParBloc = 1024;
std::vector<std::unique_ptr<ElementLie[]>> gBlocs;
ElementLie* gLibres = nullptr;

bool AjouteUnBloc()
{
    std::unique_ptr<ElementLie[]> bloc(new (std::nothrow) ElementLie[kRecordsParBloc]);
    if (!bloc)
        return false;
    try {
        gBlocs.push_back(std::move(bloc));
    } catch (const std::bad_alloc&) {
        return false;
    }
    ElementLie* records = gBlocs.back().get();
    for (size_t i = kRecordsParBloc; i-- > 0;) {
        records[i].suivant = gLibres;
        gLibres = &records[i];
    }
    return true;
}

} // namespace

ElementLie* NouvelElementLie()
{
    if (gLibres == nullptr && !AjouteUnBloc())
        return nullptr;
    ElementLie* record = gLibres;
    gLibres = record->suivant;
    *record = ElementLie{nullptr, nullptr};
    return record;
}

void CoupeApres(ElementLie* courant)
{
    ElementLie* const suite = courant->suivant;
    courant->suivant = nullptr;
    courant->art = nullptr;
    if (suite == nullptr)
        return;
    // The freed records go back to the free list whole, in their order: a table that grows
    // again takes them one after the other, as they lie in memory.
    ElementLie* fin = suite;
    while (fin->suivant != nullptr)
        fin = fin->suivant;
    fin->suivant = gLibres;
    gLibres = suite;
}
