// The board's top in the picture's own colours, a little darker towards the far side.

VARYING vec2 spot;

void MAIN()
{
    FRAGCOLOR = vec4(texture(picture, vec2(spot.x, 1.0 - spot.y)).rgb * (1.0 - 0.16 * spot.y * spot.y), 1.0);
}
