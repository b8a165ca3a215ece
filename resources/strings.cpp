#include "platform/dialog_template.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::RegisterBitmap;
using platform::RegisterString;

void InstallStrings() {
    RegisterString(128,
                   "铁路ZumCAD系统 ZUM V5.5\n\nZum\nZum 文件 (*.zum)\n.zum\nZum.Document\nZum Document");
    RegisterString(57344, "ZumCAD");
    RegisterString(57345, "如需帮助，请按F1键");
    RegisterString(59137, "大写");
    RegisterString(59138, "数字");
    RegisterString(59139, "滚动");

    // Bitmaps: their pictures are ours; the sizes are the program's.
    RegisterBitmap(117, 823, 472);    // splash
    RegisterBitmap(128, 16 * 6, 15);  // toolbar, six buttons of 16 x 15
    RegisterBitmap(158, 200, 60);     // view logo
    RegisterBitmap(159, 120, 90);     // about box
}

}  // namespace zum::resources
