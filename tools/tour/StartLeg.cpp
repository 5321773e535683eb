#include "Tour.h"

namespace {

void VisitStart(Tour& tour)
{
    tour.Game.Launch();
    tour.Shoot("splash", 0);
}

const Tour::Leg start("start", VisitStart);

} // namespace
