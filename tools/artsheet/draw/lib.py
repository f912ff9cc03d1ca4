import math, os, random, sys
ROOT=os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),'../../../assets/art'))
O='#3a2a1f'
def svg(w,h,body,defs=''):
    d=f'<defs>{defs}</defs>' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{d}\n{body}\n</svg>\n')
def write(coll,name,w,h,body,defs=''):
    os.makedirs(f'{ROOT}/{coll}',exist_ok=True)
    open(f'{ROOT}/{coll}/{name}.svg','w').write(svg(w,h,body,defs))
def line(x1,y1,x2,y2,w,c,cap='round',op=None):
    o=f' opacity="{op}"' if op is not None else ''
    return f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{c}" stroke-width="{w}" stroke-linecap="{cap}" fill="none"{o}/>'
def pl(d,w,c,cap='round',join='round',op=None):
    o=f' opacity="{op}"' if op is not None else ''
    return f'<path d="{d}" stroke="{c}" stroke-width="{w}" stroke-linecap="{cap}" stroke-linejoin="{join}" fill="none"{o}/>'
def P(d,fill,sw=6,stroke=O,op=None,extra=''):
    o=f' opacity="{op}"' if op is not None else ''
    s=f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if sw else ''
    return f'<path d="{d}" fill="{fill}"{s}{o}{extra}/>'
def C(cx,cy,r,fill,sw=6,stroke=O,op=None):
    o=f' opacity="{op}"' if op is not None else ''
    s=f' stroke="{stroke}" stroke-width="{sw}"' if sw else ''
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"{s}{o}/>'
def E(cx,cy,rx,ry,fill,sw=6,stroke=O,op=None,rot=None):
    o=f' opacity="{op}"' if op is not None else ''
    s=f' stroke="{stroke}" stroke-width="{sw}"' if sw else ''
    t=f' transform="rotate({rot} {cx} {cy})"' if rot is not None else ''
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{s}{o}{t}/>'
def R(x,y,w,h,rx,fill,sw=6,stroke=O,op=None):
    o=f' opacity="{op}"' if op is not None else ''
    s=f' stroke="{stroke}" stroke-width="{sw}"' if sw else ''
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}"{s}{o}/>'
def G(body,t):
    return f'<g transform="{t}">{body}</g>'
def lin(id,x1,y1,x2,y2,stops):
    s=''.join(f'<stop offset="{o}" stop-color="{c}"'+(f' stop-opacity="{a}"' if a is not None else '')+'/>' for o,c,a in [(t+(None,))[:3] for t in stops])
    return f'<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'
def rad(id,cx,cy,r,stops):
    s=''.join(f'<stop offset="{o}" stop-color="{c}"'+(f' stop-opacity="{a}"' if a is not None else '')+'/>' for o,c,a in [(t+(None,))[:3] for t in stops])
    return f'<radialGradient id="{id}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'
def star(cx,cy,r1,r2,n=5,rot=-90):
    pts=[]
    for i in range(2*n):
        a=math.radians(rot+i*180/n); r=r1 if i%2==0 else r2
        pts.append(f'{cx+r*math.cos(a):.1f} {cy+r*math.sin(a):.1f}')
    return 'M'+' L'.join(pts)+' Z'
