# A skew two-span underpass bridge (60 degrees): data, analysis, bar design,
# the reinforcement drawings and the obtuse-corner strengthening bars.
command ID_NEW_PROJECT
file skew2.zum
dialog 142
click 1069
ok

command ID_STRUCTURE_DATA
dialog 130
set 1012 60
set 1013 12000
set 1021 16000
set 1023 6400
set 1275 700
set 1276 800
set 1328 700
set 1329 600
set 1200 600
set 1231 300
set 1036 100
set 1037 100
set 1038 40
select 1040 1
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

# The bar design: 28 mm bars N2 on the top slab's lower face, which need
# no auxiliary bar; distribution bars of 16 mm (outer faces and walls) and
# 18 mm (inner faces) for the distribution areas of the skew frame.
command ID_REBAR_DESIGN
dialog 136
set 1071 16
set 1072 18
set 1073 16
set 1077 28
click 1064
dialog 147
expect-items 1133 ""
click 1
ok

command ID_REBAR_DRAWINGS
dialog 161
ok
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file skew2/2pjt.dxf
expect-file skew2/2zjt.dxf

command ID_OBTUSE_BARS
message 图形已生成，是否以AutoCAD方式打开查看 no
expect-file skew2_jqj.dxf
