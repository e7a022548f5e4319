#include "ui/Style.h"

Style::Style() : QProxyStyle("Fusion") {}
