import math, random
from lib import *
import hero
def bg(col):
    return R(6,6,208,228,36,col,6)+R(14,14,192,60,26,'#ffffff',0,op=0.25)
def son():
    b=bg('#8fd0ff')
    # shoulders
    b+=P('M20 240 C24 190 60 170 110 170 C160 170 196 190 200 240 Z',hero.SHIRT,6)
    b+=C(110,205,14,'#fff4e0',4)+P(star(110,205,9,4.5,5),'#e8453c',0)
    w,h,f=hero.PIECES['head']
    b+=G(f()+hero.PIECES['face_win'][2](),'translate(16 20) scale(1.05)')
    return b
def mom():
    b=bg('#ffc0d0')
    SK='#ffd8b4'
    b+=P('M18 240 C22 186 60 168 110 168 C160 168 198 186 202 240 Z','#7a4ad0',6)   # blouse
    b+=P('M60 240 L66 186 C90 196 130 196 154 186 L160 240 Z','#ffffff',5)          # apron
    b+=pl('M66 186 C56 176 60 168 70 170',5,O)
    b+=E(110,104,62,66,SK,6)
    # permed curls
    curls=[(56,58),(74,40),(96,32),(120,32),(142,40),(160,58),(48,82),(168,82),(60,100),(158,102)]
    for x,y in curls: b+=C(x,y,22,'#5a3424',5)
    b+=P('M54 90 C60 60 90 50 110 50 C134 50 160 62 166 92 C150 78 130 72 110 72 C90 72 70 78 54 90 Z','#5a3424',0)
    b+=E(84,60,10,5,'#ffffff',0,op=0.15,rot=-20)
    # angry face
    b+=pl('M76 96 L98 104',6,O)+pl('M144 96 L122 104',6,O)
    b+=E(88,114,6,8,O,0)+E(132,114,6,8,O,0)+C(90,111,2.2,'#fff',0)+C(134,111,2.2,'#fff',0)
    b+=pl('M104 126 Q110 132 116 126',4,O)
    b+=P('M92 146 C100 138 120 138 128 146 C122 156 98 156 92 146 Z','#b02a3a',4)
    b+=E(74,132,10,6,'#ff7a8a',0,op=0.45)+E(146,132,10,6,'#ff7a8a',0,op=0.45)
    b+=C(48,118,7,'#ffd23f',3)+C(172,118,7,'#ffd23f',3)   # earrings
    # anger mark
    b+=pl('M170 40 L180 50 M190 40 L180 50 M170 60 L180 50 M190 60 L180 50',5,'#e8304a')
    return b
write('ui','portrait_son',220,240,son())
write('ui','portrait_mom',220,240,mom())
