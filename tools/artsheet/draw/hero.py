import math, random
from lib import *
SKIN='#ffd2a6'; SKIN_S='#f0b084'; HAIR='#4a2f1f'; SHIRT='#ffb230'; SHIRT_S='#e8902a'
SHORTS='#3f7fd9'; SHORTS_S='#2f62b0'; SOCK='#ffffff'; SHOE='#e8453c'; SOLE='#fff4e0'
PIECES={}
def piece(name,w,h):
    def deco(f):
        PIECES[name]=(w,h,f)
        return f
    return deco

# ---------- wheels (124x124, centre 62,62)
def wheel(rim, spokes, tread=None, extra=''):
    b =C(62,62,57,O,0)                       # outer outline
    b+=C(62,62,52,'#45414b',0)               # tyre
    if tread:
        for i in range(18):
            b+=G(R(-4,-59,8,8,2,tread,0),f'translate(62 62) rotate({i*20})')
    b+=C(62,62,41,O,0)+C(62,62,38,rim,0)+C(62,62,31,O,0)
    b+=C(62,62,31,'#fdf8ee',0,op=0.35)
    b+=spokes
    b+=C(62,62,9,O,0)+C(62,62,6,'#c9ced6',0)
    b+=E(44,40,10,5,'#ffffff',0,op=0.35,rot=-40)
    return b+extra
def thin_spokes(col='#b9bec8'):
    s=''
    for i in range(8):
        a=math.radians(i*22.5*2+10)
        s+=line(62,62,62+31*math.cos(a),62+31*math.sin(a),3,col)
    return s
@piece('tire_basic',124,124)
def _(): return wheel('#aab0ba',thin_spokes()+C(62,28,4,'#ff8a2a',2))
@piece('tire_1',124,124)
def _(): return wheel('#e8453c',thin_spokes('#d8dce2')+C(62,28,4,'#ffd23f',2),tread=O)
@piece('tire_2',124,124)
def _():
    s=''
    for i in range(3):
        s+=G(P('M-5 0 L-9 -30 L9 -30 L5 0 Z','#ffd23f',3),f'translate(62 62) rotate({i*120})')
    return wheel('#ffc21a',s,tread=O)
@piece('tire_3',124,124)
def _():
    s=''
    for i in range(5):
        s+=G(P('M0 0 C8 -8 2 -18 10 -31 C-2 -24 -10 -14 0 0 Z','#ff7a1a',2.5),f'translate(62 62) rotate({i*72})')
    return wheel('#ffd84a',s,tread='#7a4a10',extra=C(62,62,38,'none',2,'#fff3b0'))

# ---------- frame (320x200; hero-local (x,y) -> (x+130, 140-y))
def frame(col,shade,light,guards=None,sport=False,rust=False):
    R_=(68,142); BB=(158,148); S=(116,50); T=(234,54); D=(244,86); F=(258,142)
    tubes=[(S,T),(T,BB),(S,BB),(BB,R_),(S,R_),(D,F)]
    w=14 if sport else 12
    b=''
    if guards:
        for cx in (68,258):
            b+=pl(f'M{cx-62} {142} A62 62 0 0 1 {cx+50} {142-36}',16,O,cap='round')
            b+=pl(f'M{cx-62} {142} A62 62 0 0 1 {cx+50} {142-36}',9,guards,cap='round')
    # chain
    b+=pl(f'M{BB[0]} {BB[1]-20} L{R_[0]} {R_[1]-9} M{BB[0]} {BB[1]+20} L{R_[0]} {R_[1]+9}',4,'#6b6470')
    b+=C(R_[0],R_[1],11,'#8b8792',3)
    for a,b2 in tubes: b+=line(*a,*b2,w+8,O)
    b+=line(T[0],T[1]-2,D[0],D[1]+2,w+14,O)
    for a,b2 in tubes: b+=line(*a,*b2,w,col)
    b+=line(T[0],T[1]-2,D[0],D[1]+2,w+6,shade)
    for a,b2 in [(S,T),(T,BB)]: b+=line(a[0],a[1]-3,b2[0],b2[1]-3,3,light,op=0.7)
    if rust:
        for (x,y) in [(150,58),(190,100),(96,100),(130,110),(205,56)]: b+=C(x,y,3.5,'#7a3d1c',0,op=0.8)
    # seat post, saddle
    b+=line(116,50,110,36,10,O)+line(116,50,110,36,5,'#b9bec8')
    sad_col='#2e2a30' if not sport else '#d93a30'
    b+=P('M84 34 C90 24 124 24 136 34 C130 42 96 44 84 34 Z',sad_col,5)
    b+=E(100,31,10,3,'#ffffff',0,op=0.3)
    # stem and bar
    b+=line(234,54,238,26,11,O)+line(234,54,238,26,5,'#b9bec8')
    b+=pl('M238 26 C232 18 222 16 210 18',10,O)+pl('M238 26 C232 18 222 16 210 18',5,'#b9bec8')
    b+=line(206,18,222,18,13,O)+line(206,18,222,18,8,'#2e2a30')
    # hubs
    for c in (R_,F): b+=C(*c,7,'#c9ced6',4)
    b+=C(*BB,9,'#8b8792',4)
    return b
@piece('cycle_basic',320,200)
def _(): return frame('#c0713f','#9a5530','#f2b58a',rust=True)
@piece('cycle_basic_2',320,200)
def _(): return frame('#e8453c','#b92f2a','#ffb0a0',guards='#fff4e0')
@piece('cycle_basic_3',320,200)
def _(): return frame('#2a8fe0','#1d6bb0','#bfe6ff',guards='#2e2a30',sport=True)+line(160,58,196,88,4,'#ffd23f')+line(152,64,172,110,4,'#ffd23f')

# ---------- chainring (72x72, centre 36,36)
@piece('chainring',72,72)
def _():
    b=P(star(36,36,22,18,n=14,rot=0),'#8b8792',4)+C(36,36,13,'#c9ced6',3)
    b+=line(36,36,36,64,9,O)+line(36,36,36,64,4,'#5e5864')+C(36,64,6,'#5e5864',3)
    b+=line(36,36,36,8,10,O)+line(36,36,36,8,5,'#b9bec8')+C(36,8,6,'#2e2a30',3)
    b+=C(36,36,5,'#5e5864',3)
    return b

# ---------- legs
def thigh(far):
    sk=SKIN_S if far else SKIN; sh=SHORTS_S if far else SHORTS
    b=line(40,110,40,196,48,O)+line(40,110,40,160,56,O)
    b+=line(40,110,40,196,36,sk)+line(40,110,40,158,44,sh)
    b+=line(30,112,30,150,6,'#ffffff',op=0.25) if not far else ''
    return b
@piece('thigh_near',80,220)
def _(): return thigh(False)
@piece('thigh_far',80,220)
def _(): return thigh(True)
def shin(far):
    sk=SKIN_S if far else SKIN
    b=line(30,100,30,186,40,O)+line(30,100,30,186,28,sk)
    b+=line(30,168,30,188,30,'#e8e2d8' if far else SOCK,cap='butt')
    b+=line(16,166,44,166,3,O)
    return b
@piece('shin_near',60,200)
def _(): return shin(False)
@piece('shin_far',60,200)
def _(): return shin(True)
def foot(far):
    c='#b9352f' if far else SHOE
    b=P('M26 18 C22 8 34 4 44 8 L60 16 C72 20 74 34 66 38 L22 38 C14 38 14 26 26 18 Z',c,5)
    b+=P('M18 36 L68 36 C72 36 72 44 66 44 L22 44 C14 44 14 36 18 36 Z',SOLE,4)
    b+=line(40,14,48,22,3,'#ffffff',op=0.9)+line(46,12,54,20,3,'#ffffff',op=0.9)
    return b
@piece('foot_near',80,60)
def _(): return foot(False)
@piece('foot_far',80,60)
def _(): return foot(True)

# ---------- torso (200x320, hip at 100,160)
TORSO='M56 186 C20 170 22 96 52 60 C70 34 128 28 152 50 C184 76 200 124 184 158 C172 184 114 198 56 186 Z'
@piece('torso',200,320)
def _():
    b=P(TORSO,SHIRT,7)
    b+=P('M40 152 C80 166 150 164 190 146 C190 166 176 182 150 190 C114 198 80 196 56 186 C44 178 38 166 40 152 Z',SHORTS,6)
    b+=P('M156 58 C182 88 194 124 184 150 C164 130 160 92 156 58 Z',SHIRT_S,0,op=0.8)
    b+=E(86,78,20,12,'#ffffff',0,op=0.3,rot=-30)
    b+=pl('M170 120 C178 130 178 140 172 148',4,O,op=0.6)  # belly line
    # shirt emblem: a small bike wheel star
    b+=C(128,104,14,'#fff4e0',4)+P(star(128,104,9,4.5,5),'#e8453c',0)
    return b
def jacket(col,shade,inner,trim,suit=False):
    b=P('M44 166 C20 146 24 90 52 60 C70 34 128 28 152 50 C164 62 168 76 164 88 L140 100 L140 168 C110 176 70 176 44 166 Z',col,7)
    b+=P('M140 96 C160 96 184 116 188 140 C188 156 176 164 140 168 Z',inner,6)
    b+=P('M152 50 C158 62 158 80 140 100 L128 76 Z',trim,5)
    b+=P('M60 72 C66 110 66 150 60 170 C44 162 34 140 36 112 C38 92 46 80 60 72 Z',shade,0,op=0.6)
    if suit:
        b+=P('M150 100 L160 108 L156 150 L148 160 L142 148 Z','#e8453c',4)
    else:
        b+=line(142,106,142,166,3,'#ffe08a' if col!='#3b3a40' else '#c9ced6')
    b+=E(84,76,18,10,'#ffffff',0,op=0.25,rot=-30)
    return b
@piece('jacket_1',200,320)
def _(): return jacket('#4d7fc4','#3a63a0',SHIRT,'#6f9ad6')+''.join(line(60+i*16,140,62+i*16,164,2,'#9fc0ee',op=0.6) for i in range(3))
@piece('jacket_2',200,320)
def _(): return jacket('#6b3f26','#4e2c1a',SHIRT,'#8a5636')
@piece('jacket_3',200,320)
def _(): return jacket('#2b2a33','#1c1b22','#fff8ee','#3e3d48',suit=True)
@piece('bag',200,320)
def _():
    b=P('M20 70 C8 70 2 82 2 96 L2 156 C2 170 12 176 26 176 L56 176 L56 70 Z','#3fae5a',7)
    b+=P('M6 122 L48 122 L48 160 C48 166 44 170 38 170 L14 170 C10 170 6 166 6 160 Z','#2f8a46',5)
    b+=line(8,98,50,98,4,'#ffd23f')+E(20,86,8,5,'#ffffff',0,op=0.3)
    return b

# ---------- arms (shoulder at the canvas centre: 220x220 riding, 240x240 raised)
def arm(far,up):
    sk=SKIN_S if far else SKIN; sh=SHIRT_S if far else SHIRT
    c=120 if up else 110
    if up: el=(c-30,c-50) if far else (c+52,c+6); hd=(c-64,c-96) if far else (c+102,c-34)
    else: el=(150,160); hd=(194,200)
    b=line(c,c,*el,36,O)+line(*el,*hd,32,O)
    b+=line(c,c,*el,24,sk)+line(*el,*hd,21,sk)
    b+=line(c,c,c+(el[0]-c)*0.35,c+(el[1]-c)*0.35,38,O)+line(c,c,c+(el[0]-c)*0.35,c+(el[1]-c)*0.35,30,sh)
    b+=C(*hd,14 if up else 15,sk,6)
    return b
@piece('arm_near',220,220)
def _(): return arm(False,False)
@piece('arm_far',220,220)
def _(): return arm(True,False)
@piece('arm_near_up',240,240)
def _(): return arm(False,True)
@piece('arm_far_up',240,240)
def _(): return arm(True,True)

# ---------- head (180x180, centre 90,90); face area centre (124,106)
FACE_PATCH=E(124,106,34,34,SKIN,0)
def eyes_normal():
    b=E(112,98,6,9,O,0)+E(142,98,6,9,O,0)+C(114,94,2.5,'#fff',0)+C(144,94,2.5,'#fff',0)
    b+=pl('M104 82 Q112 77 120 82',4,O)+pl('M136 82 Q144 77 152 82',4,O)
    return b
def cheeks(): return E(100,116,9,5,'#ff8a8a',0,op=0.5)+E(145,118,7,5,'#ff8a8a',0,op=0.5)
@piece('head',180,180)
def _():
    b=E(90,92,74,68,SKIN,7)
    b+=P('M18 96 C10 50 40 18 88 18 C132 18 160 38 164 66 C150 58 138 62 130 70 C124 58 112 54 100 64 C88 56 74 60 66 70 C54 70 46 84 46 100 C38 104 26 104 18 96 Z',HAIR,6)
    b+=P('M88 18 C96 6 110 4 120 10 C110 12 104 18 100 24 Z',HAIR,5)
    b+=E(60,36,16,8,'#ffffff',0,op=0.18,rot=-20)
    b+=E(58,108,12,16,SKIN,6)+pl('M56 102 Q62 108 56 114',3,O)
    b+=eyes_normal()+cheeks()
    b+=pl('M160 108 Q168 114 160 120',4,O)  # nose
    b+=pl('M116 128 Q128 138 140 128',4,O)
    return b
@piece('face_normal',180,180)
def _(): return FACE_PATCH+eyes_normal()+cheeks()+pl('M160 108 Q168 114 160 120',4,O)+pl('M116 128 Q128 138 140 128',4,O)
@piece('face_tired',180,180)
def _():
    b=FACE_PATCH+pl('M104 94 L116 100 L104 106',4.5,O)+pl('M150 94 L138 100 L150 106',4.5,O)
    b+=pl('M104 84 L118 88',4,O)+pl('M150 84 L136 88',4,O)
    b+=P('M114 124 Q120 118 128 124 Q136 130 142 124 L142 136 Q128 142 114 136 Z','#7a2a24',4)
    b+=pl('M100 112 L112 112 M140 114 L152 114',2.5,'#8a7fd0',op=0.7)
    b+=P('M166 64 C172 74 174 80 168 84 C162 86 160 80 166 64 Z','#7fd3ff',3)+P('M150 48 C155 56 156 62 151 64 C146 65 145 60 150 48 Z','#7fd3ff',3)
    b+=pl('M160 108 Q168 114 160 120',4,O)
    return b
@piece('face_sad',180,180)
def _():
    b=FACE_PATCH+pl('M104 96 Q112 102 120 96',4.5,O)+pl('M136 96 Q144 102 152 96',4.5,O)
    b+=pl('M104 86 L118 80',4,O)+pl('M152 86 L138 80',4,O)
    b+=pl('M116 134 Q128 124 140 134',4.5,O)
    b+=P('M112 106 C116 116 118 122 113 124 C108 125 107 118 112 106 Z','#7fd3ff',3)
    b+=pl('M160 108 Q168 114 160 120',4,O)
    return b
@piece('face_win',180,180)
def _():
    b=FACE_PATCH+pl('M104 100 Q112 88 120 100',5,O)+pl('M136 100 Q144 88 152 100',5,O)
    b+=P('M110 120 L148 120 C148 136 138 144 129 144 C120 144 110 136 110 120 Z','#7a2a24',4.5)
    b+=P('M118 136 C124 132 134 132 140 137 C136 142 124 143 118 136 Z','#ff7b7b',0)
    b+=cheeks()+pl('M160 108 Q168 114 160 120',4,O)
    return b
@piece('face_ready',180,180)
def _():
    b=FACE_PATCH+E(113,100,5.5,8,O,0)+E(143,100,5.5,8,O,0)+C(115,96,2.2,'#fff',0)+C(145,96,2.2,'#fff',0)
    b+=pl('M102 82 L120 90',5,O)+pl('M154 82 L136 90',5,O)
    b+=P('M114 124 L144 122 C143 132 136 136 128 136 C120 136 115 132 114 124 Z','#ffffff',4)+line(116,129,142,128,2,O)
    b+=pl('M160 108 Q168 114 160 120',4,O)
    return b
HELMET_DOME='M14 92 C10 46 44 14 92 14 C140 14 168 42 170 78 C150 80 120 78 96 80 C70 82 40 88 14 92 Z'
@piece('helmet_1',180,180)
def _():
    b=P('M16 70 C40 58 130 52 168 66 L170 84 C132 72 44 78 18 90 Z','#2e2a30',5)
    b+=R(116,58,56,30,14,'#7fd3ff',6)+E(132,66,10,5,'#ffffff',0,op=0.7,rot=-10)
    b+=R(116,58,56,30,14,'none',3,'#ffd23f')
    return b
def dome(col,stripe=None,vents=True):
    b=P(HELMET_DOME,col,7)
    if stripe: b+=P('M70 16 C90 12 104 14 112 16 C104 40 100 60 98 80 L80 81 C80 60 76 36 70 16 Z',stripe,0)
    if vents:
        for x in (60,96,130): b+=R(x-6,26,12,26,6,'#2e2a30',3)
    b+=E(56,36,20,9,'#ffffff',0,op=0.35,rot=-25)
    b+=pl('M40 90 C44 120 60 140 80 150',4,'#2e2a30')
    return b
@piece('helmet_2',180,180)
def _(): return dome('#e8453c')
@piece('helmet_3',180,180)
def _(): return dome('#fff8ee','#e8453c')+pl('M14 92 C40 88 70 82 96 80 C120 78 150 80 170 78',5,'#e8453c')
@piece('helmet_4',180,180)
def _():
    b=P('M2 70 C20 28 60 12 100 14 C140 16 166 40 172 74 C130 80 60 84 20 96 C10 90 4 82 2 70 Z','#ffc21a',7)
    b+=P('M2 70 C30 62 60 60 90 60 L96 80 C60 82 30 88 20 96 C10 90 4 82 2 70 Z','#2e2a30',0)
    b+=P('M118 70 C140 64 164 66 174 76 L170 96 C150 90 132 90 114 92 Z','#ff6a2a',5)
    b+=E(150,80,12,4,'#ffffff',0,op=0.6)
    b+=E(70,28,24,8,'#ffffff',0,op=0.4,rot=-10)
    return b

def write_all():
    for n,(w,h,f) in PIECES.items(): write('hero',n,w,h,f())

# ---------- composites
# Deokki-local -> pose canvas (360x460): (x+140, 390-y)
def place(name,x,y,rot,inner=''):
    w,h,f=PIECES[name]
    return f'<g transform="translate({x:.2f} {-y:.2f}) rotate({-rot:.2f})"><g transform="translate({-w/2} {-h/2})">{f()}</g>{inner}</g>'
def nested(name,x,y,rot,children=''):
    w,h,f=PIECES[name]
    return f'<g transform="translate({x:.2f} {-y:.2f}) rotate({-rot:.2f})"><g transform="translate({-w/2} {-h/2})">{f()}</g>{children}</g>'
K=[(73.1,-99.5,26.4),(74.2,-90.9,16.7),(69.0,-77.0,8.0),(59.2,-60.5,1.3),(47.5,-44.2,-3.3),(37.3,-33.3,-4.0),
   (33.1,-35.1,2.0),(35.0,-48.0,13.0),(40.1,-64.6,24.5),(47.4,-80.8,33.4),(56.5,-93.7,37.2),(66.1,-100.6,34.4)]
def leg(side,k,angles=None):
    t,s,f=angles or K[k%12]
    foot=place(f'foot_{side}',0,-86,f)
    shin=place(f'shin_{side}',0,-86,s,foot)
    # shin below thigh: draw shin group first, then the thigh sprite
    w,h,ff=PIECES[f'thigh_{side}']
    return f'<g transform="translate(-16 -122) rotate({-t:.2f})">{shin}<g transform="translate({-w/2} {-h/2})">{ff()}</g></g>'
def figure(k=3,torso=0,head=0,face=None,arms='',cycle='cycle_basic',tire='tire_basic',helmet=None,jacket=None,bag=False,wheel_rot=0,extra_head=None,near=None):
    up = arms=='up'
    sfx='_up' if up else ''
    b=leg('far',k+6)
    # torso children need the far arm behind the torso: build torso group manually
    headg=place('head',38,178,head,(place(face,0,0,0) if face else '')+(place(helmet,0,0,0) if helmet else '')+(place(extra_head,0,0,0) if extra_head else ''))
    tw,th,tf=PIECES['torso']
    tor=f'<g transform="translate(-16 -122) rotate({-torso:.2f})">'
    tor_far=place('arm_far'+sfx,24,92,0)
    body=(f'<g transform="translate({-tw/2} {-th/2})">'+(PIECES["bag"][2]() if bag else '')+tf()+(PIECES[jacket][2]() if jacket else '')+'</g>')
    jn=jacket[-1] if jacket else None
    if jn and not up: tor_far+=place(f'sleeve_far_{jn}',24,92,0)
    b_far=f'<g transform="translate(-16 -122) rotate({-torso:.2f})">{tor_far}</g>'
    b+=b_far
    if tire: b+=place(tire,-62,-2,wheel_rot)+place(tire,128,-2,wheel_rot)
    b+=place(cycle,30,40,0)
    b+=place('chainring',28,-8,-30*k)
    b+=tor+body+headg+place('arm_near'+sfx,24,92,0)+(place(f'sleeve_near_{jn}',24,92,0) if jn and not up else '')+'</g>'
    b+=leg('near',k,near)
    return G(b,'translate(140 390)')
FOOT_DOWN=(21.5,-9.1,-12.4)  # near foot on the ground while stopped
POSES={'pose_idle':dict(k=3,face=None,near=FOOT_DOWN),
       'pose_ready':dict(k=3,torso=-10,face='face_ready'),
       'pose_sprint':dict(k=1,torso=-18,head=-6,face='face_ready'),
       'pose_sad':dict(k=3,torso=8,head=12,face='face_sad'),
       'pose_win':dict(k=3,head=6,face='face_win',arms='up')}
# ---------- jacket sleeves (same canvas and pivot as arm_near / arm_far)
JK={1:('#4d7fc4','#3a63a0'),2:('#6b3f26','#4e2c1a'),3:('#2b2a33','#1c1b22')}
def sleeve(far,n):
    col,shade=JK[n]; c=shade if far else col
    el=(150,160); wr=(180,186)
    b=line(110,110,*el,42,O)+line(*el,*wr,38,O)
    b+=line(110,110,*el,30,c)+line(*el,*wr,27,c)
    cuff='#fff8ee' if n==3 else ('#6f9ad6' if n==1 else '#8a5636')
    b+=line(178,184,184,190,24,O,cap='butt')+line(176,182,184,190,18,cuff,cap='butt')
    if not far: b+=line(118,114,146,150,4,'#ffffff',op=0.2)
    return b
for n in (1,2,3):
    for side,far in (('near',False),('far',True)):
        PIECES[f'sleeve_{side}_{n}']=(220,220,(lambda far=far,n=n:sleeve(far,n)))


@piece('crown',180,180)
def _():
    b=P('M40 40 L52 -2 L74 26 L92 -10 L110 24 L134 -2 L142 40 C110 30 70 30 40 40 Z','#ffc21a',6)
    for x,y,c in ((52,-2,'#e8304a'),(92,-10,'#3f7fd9'),(134,-2,'#4cc75a')): b+=C(x,y,6,c,3)
    b+=C(90,26,7,'#e8304a',3)+E(64,20,8,4,'#ffffff',0,op=0.6,rot=-30)
    return G(b,'translate(0 16)')

@piece('antenna',180,180)
def _():
    b=pl('M70 28 C60 10 50 0 40 -6',6,O)+pl('M110 26 C120 8 132 0 144 -4',6,O)
    return G(b+C(40,-6,9,'#ffd23f',5)+C(144,-4,9,'#ff7ac0',5),'translate(0 10)')

@piece('shadow',320,40)
def _(): return E(160,20,150,14,'#2a1a10',0,op=0.28)+E(160,20,100,9,'#2a1a10',0,op=0.12)

# overlays that turn the hero's head into one of his three school friends
@piece('friend_glasses',180,180)
def _():
    b=R(96,84,34,28,9,'#ffffff',4,op=0.35)+R(134,84,30,28,9,'#ffffff',4,op=0.35)
    return b+R(96,84,34,28,9,'none',5)+R(134,84,30,28,9,'none',5)+line(130,96,134,96,4,O)+line(96,92,60,88,4,O)
@piece('friend_hair',180,180)
def _():
    return P('M16 98 C8 48 40 14 88 14 C134 14 162 36 166 70 L150 58 L146 74 L128 56 L118 72 L104 52 L90 70 L76 54 L66 72 L52 62 L46 100 C36 104 24 104 16 98 Z','#e8603c',6)
@piece('friend_cap',180,180)
def _():
    b=P('M18 84 C16 40 50 12 96 12 C138 12 162 36 164 66 C130 60 60 66 18 84 Z','#3f7fd9',6)
    return b+P('M120 64 C150 58 178 62 184 72 C170 78 140 78 114 78 Z','#2f62b0',5)+C(96,14,6,'#ffd23f',3)
def main():
    write_all()
    for n,kw in POSES.items(): write('hero',n,360,460,figure(**kw))

if __name__=='__main__': main()
