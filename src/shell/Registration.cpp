#include "shell/Registration.h"

namespace shell {

void MyRegisterFileClass()
{
    // The association store arrives with the associations feature; until then there is
    // nothing registered, so there is nothing to refresh at start-up.
}

}  // namespace shell
