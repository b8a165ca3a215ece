// The platform's base linked without its user-interface part, as the
// computation libraries see it: message boxes are answered at once (No to a
// question, OK to anything else) and no file is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_forwarding.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"

using namespace platform;

TEST(PlatformBase, AnswersMessageBoxesWithoutAUserInterface) {
    EXPECT_EQ(AfxMessageBox("图形已生成，是否以AutoCAD方式打开查看", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("需要首先进行有限元计算！"), IDOK);
    EXPECT_EQ(AfxMessageBox("提示", MB_ICONINFORMATION), IDOK);
    // A save prompt answers No, never an OK it does not offer.
    EXPECT_EQ(AfxMessageBox("保存修改吗？", MB_YESNOCANCEL), IDNO);
    EXPECT_FALSE(ShellOpen("/p/1pjt.dxf"));
}

TEST(PlatformBase, ForwardsToWhatIsInstalledAndFallsBackWhenCleared) {
    static std::vector<std::string> seen;
    seen.clear();
    SetHostForwarding({[](const std::string& text, unsigned) {
                           seen.push_back("box: " + text);
                           return int{IDYES};
                       },
                       [](const std::string& path) {
                           seen.push_back("open: " + path);
                           return true;
                       }});
    EXPECT_EQ(AfxMessageBox("好", MB_YESNO), IDYES);
    EXPECT_TRUE(ShellOpen("/p/a.dxf"));
    EXPECT_EQ(seen, (std::vector<std::string>{"box: 好", "open: /p/a.dxf"}));

    SetHostForwarding({nullptr, nullptr});
    EXPECT_EQ(AfxMessageBox("好", MB_YESNO), IDNO);
    EXPECT_FALSE(ShellOpen("/p/a.dxf"));
    EXPECT_EQ(seen.size(), 2u);
}
