#include "engine/core/Ref.h"

namespace engine {

void LifeToken::Release(Record* record) {
    if (record && --record->holders == 0) delete record;
}

}  // namespace engine
