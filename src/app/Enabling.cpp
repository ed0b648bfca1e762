#include "app/Enabling.h"

namespace app {

std::vector<ItemEnabled> enablingRules(const EnableState& s)
{
    const bool W = !s.RO;  // the document may be written to
    // An item and its context-menu twin share a line.
    // clang-format off
    return {
        {"N4", s.M && s.E && W},
        {"N7", s.T && s.P},
        {"N11", s.U && W}, {"N19", s.U && W},
        {"N12", s.D && W}, {"N20", s.D && W},
        {"N14", s.T}, {"N25", s.T},
        {"N15", s.S}, {"N23", s.S},
        {"N16", s.C && W}, {"N24", s.C && W},
        {"N17", s.S && W}, {"N22", s.S && W},
        {"N18", s.G && W}, {"N33", s.G && W},
        {"N27", s.F}, {"N28", s.F},
        {"N29", W},
        {"N30", s.S && s.C}, {"N55", s.S && s.C},
        {"N36", s.T},
        {"N37", s.S},
        {"N39", s.T}, {"N45", s.T},
        {"N44", s.E},
        {"N46", s.C}, {"N96", s.C},
        {"N56", s.C && s.S && W}, {"N65", s.C && s.S && W},
        {"N57", s.T && W}, {"N95", s.T && W},
        {"N59", s.T && W}, {"N85", s.T && W},
        {"N66", s.T && W},
        {"N71", s.S && W}, {"N72", s.S && W},
        {"N76", s.S && W},
        {"N77", W},
        {"N78", s.E}, {"N171", s.E},
        {"N80", s.E},
        {"N88", W},
        {"N90", s.S},
        {"N100", s.E}, {"N102", s.E},
        {"N104", s.E},
        {"N114", s.E},
        {"N119", s.E},
        {"N124", s.E},
        {"N127", s.R},
        {"N163", s.E},
        {"N166", s.P}, {"N167", s.P},
        {"N168", s.T && s.P},
    };
    // clang-format on
}

}  // namespace app
