#include "platform/AppLanguage.h"
#include "support/TestProfile.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TestProfile profile;
    const QApplication application(argc, argv);
    // The program speaks German unless told otherwise, with the catalogue that German needs.
    AppLanguage::select({"de"});
    return RUN_ALL_TESTS();
}
