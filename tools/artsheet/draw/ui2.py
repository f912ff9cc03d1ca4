import math, random
from lib import *
from ui import coin, ruby, heart, shadow
import hero
# slider
write('ui','slider_back',400,36,R(4,6,392,24,12,'#2a1f1a',5)+R(10,12,380,8,4,'#4a3a30',0))
d=lin('f',0,0,0,24,[(0,'#ffe27a'),(1,'#ff9a1a')])
write('ui','slider_fill',392,24,R(0,0,392,24,12,'url(#f)',0)+R(10,4,372,6,3,'#ffffff',0,op=0.45),d)
write('ui','slider_knob',56,56,shadow(28,34,22,20)+C(28,26,22,'#fff8ee',6)+C(28,26,12,'#ffb230',0)+E(20,18,6,3,'#ffffff',0,op=0.8,rot=-30))
# toggles
write('ui','toggle_on',120,60,R(4,6,112,48,24,'#4cc75a',5)+C(90,30,20,'#fff8ee',5)+R(18,22,40,8,4,'#ffffff',0,op=0.4))
write('ui','toggle_off',120,60,R(4,6,112,48,24,'#8b8792',5)+C(30,30,20,'#fff8ee',5))
write('ui','input_field',460,80,R(4,4,452,72,18,'#ffffff',5,'#c77a1e')+R(14,12,432,10,5,'#f2dcc0',0,op=0.6))
write('ui','list_row',600,120,R(6,10,588,106,24,'#2a1a10',0,op=0.18)+R(4,4,592,108,24,'#fffaf2',5,'#d9a066')+R(20,14,300,10,5,'#ffffff',0,op=0.7))
write('ui','lock_overlay',600,120,R(4,4,592,108,24,'#1a100a',0,op=0.6)+G(R(-22,-4,44,36,8,'#ffc21a',5)+pl('M-12 -4 L-12 -16 C-12 -32 12 -32 12 -16 L12 -4',7,O)+C(0,12,5,O,0),'translate(300 58)'))
write('ui','check_stamp',120,120,G(C(0,0,50,'none',8,'#e8304a')+C(0,0,40,'none',3,'#e8304a')+pl('M-24 2 L-6 20 L26 -18',12,'#e8304a'),'translate(60 60) rotate(-12)'))
write('ui','day_cell',130,150,R(6,10,118,134,20,'#2a1a10',0,op=0.2)+R(4,4,122,136,20,'#fffaf2',5,'#d9a066')+R(4,4,122,34,16,'#ffb230',0)+line(4,38,126,38,4,'#d9a066')+R(4,4,122,136,20,'none',5,'#d9a066'))
# mystery box (gacha "obj_?")
b=shadow(80,148,60,8)+R(20,60,120,84,10,'#7a4ad0',6)+R(12,40,136,30,8,'#9a6af0',6)+R(68,40,24,104,0,'#ffd23f',0)+R(68,40,24,104,0,'none',4)
b+=pl('M80 40 C60 10 40 16 50 32 C56 40 70 40 80 40 C90 40 104 40 110 32 C120 16 100 10 80 40',6,O)
b+=pl('M54 84 C54 70 78 66 80 80 C82 92 66 94 66 106',9,'#ffffff')+C(66,122,5,'#ffffff',0)
write('ui','mystery_box',160,160,b)
# tier / rank medals 1..3
for n,c in ((1,'#ffc21a'),(2,'#c9ced6'),(3,'#d99a5a')):
    b=P('M20 4 L34 36 L26 40 L12 8 Z','#3f7fd9',3)+P('M52 4 L38 36 L46 40 L60 8 Z','#e8453c',3)+C(36,52,20,c,5)+C(36,52,13,'none',3,'#ffffff')
    b+=[pl('M36 44 L36 60',6,O),pl('M30 44 Q38 40 40 46 Q40 52 30 60 L42 60',5,O),pl('M30 44 Q42 40 40 50 Q34 52 40 54 Q42 62 30 60',5,O)][n-1]
    write('ui',f'medal_{n}',72,76,b)
# friends: three school friends (portrait busts)
def friend(hair,shirt,skin,acc):
    b=R(6,6,208,228,36,'#d8f0c8',6)+R(14,14,192,60,26,'#ffffff',0,op=0.25)
    b+=P('M20 240 C24 190 60 170 110 170 C160 170 196 190 200 240 Z',shirt,6)
    b+=E(110,110,64,66,skin,6)
    b+=acc
    b+=E(92,112,6,9,O,0)+E(128,112,6,9,O,0)+C(94,108,2.4,'#fff',0)+C(130,108,2.4,'#fff',0)
    b+=pl('M96 140 Q110 150 124 140',4.5,O)+E(80,130,9,5,'#ff8a8a',0,op=0.5)+E(140,130,9,5,'#ff8a8a',0,op=0.5)
    return b+hair
hair1=P('M46 100 C40 40 80 30 110 30 C150 30 180 50 174 100 C160 80 140 70 110 72 C80 72 60 80 46 100 Z','#2a1f1a',6)
acc1=R(76,98,30,24,8,'none',4)+R(114,98,30,24,8,'none',4)+line(106,108,114,108,4,O)   # glasses
hair2=P('M44 110 C36 40 80 24 112 24 C150 24 184 48 176 110 L170 90 L160 104 L150 80 L130 96 L110 74 L90 96 L70 80 L60 104 L50 90 Z','#e8603c',6)
acc2=''
hair3=P('M44 108 C40 44 80 34 110 34 C146 34 180 46 176 108 C176 80 160 60 110 60 C70 60 50 80 44 108 Z','#3a2a1f',6)+P('M40 80 C60 30 160 20 184 70 L190 84 C150 70 80 70 36 92 Z','#3f7fd9',6)+R(30,84,80,14,7,'#2f62b0',5)
write('ui','friend_1',220,240,friend(hair1,'#3f7fd9','#ffd8b4',acc1))
write('ui','friend_2',220,240,friend(hair2,'#4cc75a','#f8c89c',acc2))
write('ui','friend_3',220,240,friend(hair3,'#e8453c','#ffdcb8',''))
# tabs
write('ui','tab_on',200,76,R(4,4,192,80,22,'#ffb230',5)+R(20,12,120,8,4,'#ffffff',0,op=0.4))
write('ui','tab_off',200,76,R(4,12,192,72,22,'#d9b98a',5))
# plus / minus small buttons, arrow buttons
write('ui','btn_plus',72,72,shadow(36,42,28,26)+C(36,34,28,'#4cc75a',5)+line(22,34,50,34,8,'#ffffff')+line(36,20,36,48,8,'#ffffff'))
write('ui','btn_arrow',72,72,shadow(36,42,28,26)+C(36,34,28,'#3f7fd9',5)+P('M28 20 L50 34 L28 48 Z','#ffffff',4))
