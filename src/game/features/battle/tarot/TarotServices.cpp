// The table of the cards, apart from the base class so that this one need not know them.

#include "game/features/battle/tarot/cards/DeathTarotService.h"
#include "game/features/battle/tarot/cards/EmpressTarotService.h"
#include "game/features/battle/tarot/cards/FoolTarotService.h"
#include "game/features/battle/tarot/cards/HierophantTarotService.h"
#include "game/features/battle/tarot/cards/HighPriestessTarotService.h"
#include "game/features/battle/tarot/cards/MagicianTarotService.h"
#include "game/features/battle/tarot/cards/MoonTarotService.h"
#include "game/features/battle/tarot/cards/StrengthTarotService.h"
#include "game/features/battle/tarot/cards/TowerTarotService.h"

namespace tarrowind {

// Makes a new service on each call, so no state is shared between two uses of the same card. A
// further card needs its enumerator, its include and a case here.
std::shared_ptr<BaseTarotService> BaseTarotService::create(TarotServiceClass serviceClass)
{
    using enum TarotServiceClass;
    // There is no default label, so a compiler that checks enum switches can point out a forgotten
    // case.
    switch (serviceClass) {
    case Death: return make<DeathTarotService>();
    case Fool: return make<FoolTarotService>();
    case Magician: return make<MagicianTarotService>();
    case HighPriestess: return make<HighPriestessTarotService>();
    case Empress: return make<EmpressTarotService>();
    case Hierophant: return make<HierophantTarotService>();
    case Strength: return make<StrengthTarotService>();
    case Tower: return make<TowerTarotService>();
    case Moon: return make<MoonTarotService>();
    }
    // Reached by a value that matches no case, such as a number cast to the enum; without it the
    // function could end without a return value.
    throw std::logic_error("Unknown tarot service");
}

} // namespace tarrowind
