#pragma once

#include "app/sections/AppSection.h"
#include "ui/Page.h"

/// The page of a section that is not available yet.
class ComingSoonView : public Page
{
public:
    explicit ComingSoonView(AppSection section);
};
