# An orthogonal two-span bridge with unequal spans (the versioned structure
# file "ZUMJG V5.0"): data, analysis, bar design and the reinforcement drawing.
command ID_NEW_PROJECT
file unequal.zum
dialog 142
click 1072
ok

command ID_STRUCTURE_DATA
dialog 119
set 1012 90
set 1013 11000
set 1021 17000
set 1023 6200
set 1275 700
set 1276 800
set 1277 650
set 1278 750
set 1328 700
set 1329 600
set 1330 700
set 1022 9000
leave
set 1200 500
set 1231 250
set 1201 500
set 1232 250
set 1036 100
set 1037 100
set 1038 40
ok
message "材料特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！"

command ID_MATERIAL_DATA
dialog 195
ok
message "底板荷载特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！"

command ID_BOTTOM_LOAD_DATA
dialog 162
ok
message "顶板荷载特性数据不存在！\n必须输入，方可进行有限元计算、生成文件！"

command ID_TOP_LOAD_DATA
dialog 197
select 1163 2
ok

command ID_FEM_RUN
# The closing message names the sections whose principal tension passes
# an allowable; they keep their steel.
message "截面面积计算已经完成!\n\n以下控制截面的主拉应力超过容许应力*"

# The bar design: 25 mm bars N2 with one auxiliary bar G31 on the top
# slab's lower face, 22 mm vertical bars, and distribution bars of 12 mm
# (slabs) and 14 mm (walls) cover every section.
command ID_REBAR_DESIGN
dialog 136
set 1071 12
set 1072 12
set 1073 14
set 1077 25
set 1079 22
click 1064
dialog 147
select 1133 G31
click 3
dialog 147
click 1
ok

command ID_REBAR_DRAWINGS
dialog 161
ok
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file unequal/2pjt.dxf

# 绕度及裂缝输出: each span at its own length and top slab (9 m and 8 m).
# The analysis gives the mid-span steel stress of each span, so both crack
# widths are checked.
command ID_DEFLECTION_REPORT
message 边跨挠度检算合格！
message 边跨裂缝检算合格！
message 右跨挠度检算合格！
message 右跨裂缝检算合格！
expect-file unequal.try
