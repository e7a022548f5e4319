#pragma once

#include "ui/EvalChart.h"

class LichessController;

/// The evaluations of the running game. A click shows the position at that point.
class EvalCurve : public EvalChart
{
public:
    explicit EvalCurve(LichessController &session);
};
