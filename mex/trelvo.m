%TRELVO Building blocks for one linear-quadratic optimal-control problem.
%   The problem has 40 stages, 12 states and 6 controls:
%
%     minimise    sum_{k=0..39} u_k'*R*u_k/2
%               + sum_{k=1..39} (x_k'*Q*x_k/2 + x_k'*S*u_k) + x_40'*QN*x_40/2
%     subject to  A*x_k + B*u_k - x_{k+1} = 0, with multiplier lam_k, k = 0..39.
%
%   G is the Hessian of the cost, C the Jacobian of the dynamics, H = [G C'; C 0].
%
%   AB = trelvo('calcAB', As, Bs, us)
%     480x1: MINUS the states that the controls drive from x_0 = 0.
%   ATQATS = trelvo('calcATQATS', As, Qs, QNs, xs, Ss, us)
%     480x1: MINUS the costates [lam_0; ...; lam_39] of these states and controls.
%   Gp = trelvo('calcGp', Qs, QNs, Rs, Ss, vs)
%     720x1: G*vs, laid out as vs.
%   Hp = trelvo('calcHp', As, Bs, Qs, QNs, Rs, Ss, ps)
%     1200x1: H*ps, laid out as ps.
%   grad = trelvo('calcGrad', As, Bs, Qs, QNs, Rs, Ss, zs, x0s)
%     1200x1: the KKT residual, H*zs with As*x0s added to rows 721:732.
%
%     As, Qs, QNs  12x12
%     Bs, Ss       12x6
%     Rs           6x6
%     x0s          12x1    x_0
%     us           240x1   [u_0; ...; u_39]
%     xs           480x1   [x_1; ...; x_40]
%     vs           720x1   [us; xs]
%     ps, zs       1200x1  [us; xs; lam_0; ...; lam_39]
%
%   Inputs are double, dense or sparse; an imaginary part is ignored. A vector
%   may be a row. A scalar fills EVERY element of its input, so 1 is not EYE.
%   Inputs left out at the end are zeros; [] is an error.
%
%   Results are sparse columns with their zeros stored. Use FULL on them.
%
%   Example: the states under constant controls, one column for each stage.
%     A = 0.9 * eye(12);  B = [zeros(6); eye(6)];
%     x = reshape(-full(trelvo('calcAB', A, B, ones(240, 1))), 12, 40);
