# An orthogonal four-span underpass bridge: data, analysis, bar design and
# the reinforcement drawing.
command ID_NEW_PROJECT
file four.zum
dialog 142
click 1071
ok

command ID_STRUCTURE_DATA
dialog 148
set 1012 90
set 1013 10000
set 1021 30000
set 1023 6000
set 1275 700
set 1276 800
set 1328 700
set 1329 600
set 1330 600
set 1029 7000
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
# The side spans carry a road of their own: one lane of "公路1级荷载".
select 1026 0
select 1166 10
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

# The bar design: the main bars the dialog offers cover every section; the
# distribution bars are thicker than the skew alone would give (14 mm on the
# outer faces and the walls, 12 mm on the inner faces) to cover the
# distribution areas the analysis requires.
command ID_REBAR_DESIGN
dialog 136
set 1071 14
set 1072 12
set 1073 14
ok

command ID_REBAR_DRAWINGS
dialog 161
ok
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file four/4pjt.dxf
