/*
 * Holds the current service in a pointer that is never null, so adService can always return a
 * reference.
 */
#include "platform/AdService.h"

namespace zb {

namespace {
StubAdService stub;
AdService* current = &stub;
}  // namespace

void StubAdService::Initialize(std::function<void()> done) {
  if (done) done();
}

AdService& adService() { return *current; }

void setAdService(AdService* service) { current = service ? service : &stub; }

}  // namespace zb
